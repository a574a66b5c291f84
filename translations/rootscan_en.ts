<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LabReport</name>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Решение прервано ошибкой: %1</source>
        <translation>The solve was ended by an error: %1</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчёт (*.pdf *.odt)</source>
        <translation>Report (*.pdf *.odt)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Идёт сохранение отчёта…</source>
        <translation>Saving the report…</translation>
    </message>
    <message>
        <source>… не показано строк: %1 …</source>
        <translation>… rows not shown: %1 …</translation>
    </message>
    <message>
        <source>Таблицы даны для первых %1 знака из %2; не показаны: %3.</source>
        <extracomment>%1 is the count with its noun, &quot;20 смен&quot; (знака) in Russian, &quot;20 sign changes&quot; in English.</extracomment>
        <translation>The tables are given for the first %1 of %2; not shown: %3.</translation>
    </message>
    <message>
        <source>«%1» (запятая)</source>
        <translation>“%1” (comma)</translation>
    </message>
    <message>
        <source>«%1» (точка)</source>
        <translation>“%1” (point)</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>уточнение %1</source>
        <translation>refinement %1</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Корень</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Строки отчёта</source>
        <translation>Report lines</translation>
    </message>
    <message>
        <source>пропущен</source>
        <translation>missed</translation>
    </message>
    <message>
        <source>На %1 доказанных корней нет.</source>
        <translation>No root is certified on %1.</translation>
    </message>
    <message>
        <source>На %1 доказано корней: %2 — %3.</source>
        <translation>Roots certified on %1: %2 — %3.</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <extracomment>The last two of a list: %1 is all but the last item, joined with commas (&quot;1, 2&quot;).</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Корень %1 не дала ни одна строка отчёта: он пропущен.</source>
        <translation>No report line gives the root %1: it is missed.</translation>
    </message>
    <message>
        <source>Корень %1 даёт строка отчёта %2.</source>
        <translation>The root %1 is given by report line %2.</translation>
    </message>
    <message>
        <source>Корень %1 дают строки отчёта %2.</source>
        <translation>The root %1 is given by report lines %2.</translation>
    </message>
    <message>
        <source>Смена знака %1: метод %2 сошёлся к корню за %3 f — меньше всех.</source>
        <translation>Sign change %1: %2 reached the root in %3 of f, the fewest of all.</translation>
    </message>
    <message>
        <source>Смена знака %1: методы %2 сошлись к корню за %3 f каждый — меньше всех.</source>
        <translation>Sign change %1: %2 reached the root in %3 of f each, the fewest of all.</translation>
    </message>
    <message>
        <source>Методы, сошедшиеся к корню своей смены знака, сравнены по числу вычислений f (вычисление вместе с f′ считается за два). %1</source>
        <translation>The methods that reached the root of their sign change are compared by their evaluations of f (an evaluation together with f′ counts as two). %1</translation>
    </message>
    <message>
        <source>Метод %1 в каждой строке отчёта сошёлся к доказанному корню на своём отрезке смены знака.</source>
        <translation>%1 reached the certified root of its sign change bracket in every report line.</translation>
    </message>
    <message>
        <source>Метод %1 не пришёл к корню своей смены знака: %2.</source>
        <translation>%1 did not reach the root of its own sign change: %2.</translation>
    </message>
    <message>
        <source>Отчёт о решении уравнения</source>
        <translation>Report on solving an equation</translation>
    </message>
    <message>
        <source>Уравнение: %1</source>
        <translation>Equation: %1</translation>
    </message>
    <message>
        <source>Дата: %1. Программа: rootscan %2.</source>
        <translation>Date: %1. Program: rootscan %2.</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Начало интервала</source>
        <translation>Interval start</translation>
    </message>
    <message>
        <source>Конец интервала</source>
        <translation>Interval end</translation>
    </message>
    <message>
        <source>Шаг поиска</source>
        <translation>Search step</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Шаг таблицы</source>
        <translation>Table step</translation>
    </message>
    <message>
        <source>Десятичный знак</source>
        <translation>Decimal symbol</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Метод уточнения: %1.</source>
        <translation>Refinement method: %1.</translation>
    </message>
    <message>
        <source>Доказанные корни</source>
        <translation>Certified roots</translation>
    </message>
    <message>
        <source>Методы на каждой смене знака</source>
        <translation>Every method on each sign change</translation>
    </message>
    <message>
        <source>Каждый метод уточняет корень на отрезке смены знака [X; X′] с той же погрешностью (секущие «от X и B» — от точки поиска и конца интервала, как строки отчёта); «До корня» — расстояние от значения до доказанного корня.</source>
        <translation>Each method refines the root on the sign change bracket [X; X′] to the same tolerance (the secants “from X and B” start from the scan point and the interval&apos;s end, as the report lines do); “Distance” is how far the value is from the certified root.</translation>
    </message>
    <message>
        <source>Итерации метода %1</source>
        <translation>Iterations of %1</translation>
    </message>
    <message>
        <source>Уточнение %1, смена знака [%2; %3]</source>
        <translation>Refinement %1, sign change [%2; %3]</translation>
    </message>
    <message>
        <source>Строка %1, смена знака [%2; %3]</source>
        <translation>Line %1, sign change [%2; %3]</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>отчёт пишется только в PDF (.pdf) или ODT (.odt)</source>
        <translation>a report is written only as PDF (.pdf) or ODT (.odt)</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
</context>
<context>
    <name>SolveProgress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Идёт решение…</source>
        <translation>Solving…</translation>
    </message>
    <message>
        <source>Идёт проверка найденных корней…</source>
        <translation>Checking the roots found…</translation>
    </message>
</context>
</TS>
