<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CancellationText</name>
    <message>
        <source>Решение прервано кнопкой «Отмена» при построении графика: последняя точка x = %1; корни не искались.</source>
        <translation>The solve was stopped with “Cancel” while the chart was drawn: the last point x = %1; no roots were searched for.</translation>
    </message>
    <message>
        <source>Решение прервано кнопкой «Отмена» после поиска, при доказательстве корней: строки отчёта все, но на [%1; %2] доказано не всё.</source>
        <translation>The solve was stopped with “Cancel” after the search, while the roots were proven: every report line is there, but on [%1; %2] not everything is proven.</translation>
    </message>
    <message>
        <source>Решение прервано кнопкой «Отмена»: корни искались на [%1; %2] из [%1; %3], найдено корней: %4.</source>
        <translation>The solve was stopped with “Cancel”: roots were searched for on [%1; %2] of [%1; %3], roots found: %4.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>записан не весь файл</source>
        <translation>the file was not written whole</translation>
    </message>
    <message>
        <source>рисунок пишется только в PNG (.png) или SVG (.svg)</source>
        <translation>a picture is written only as PNG (.png) or SVG (.svg)</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Функция f(x)</source>
        <translation>Function f(x)</translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Сохранить точки…</source>
        <translation>Save points…</translation>
    </message>
    <message>
        <source>Копировать график</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Кривая f(x)</source>
        <translation>Curve f(x)</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear chart</translation>
    </message>
    <message>
        <source>Рисунок (*.png *.svg)</source>
        <translation>Picture (*.png *.svg)</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить точки</source>
        <translation>Save points</translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>на отрезке смены знака, но %1 ушли к другому значению</source>
        <translation>in a sign change&apos;s bracket, but %1 went to another value</translation>
    </message>
    <message>
        <source>на отрезке смены знака, но %1 ушёл к другому значению</source>
        <translation>in a sign change&apos;s bracket, but %1 went to another value</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Пропущен корень %1: %2</source>
        <translation>Missed root %1: %2</translation>
    </message>
    <message>
        <source>между двумя точками поиска с одним знаком f</source>
        <translation>between two scan points where f has the same sign</translation>
    </message>
    <message>
        <source>Доказано корней на [%1; %2]: %3</source>
        <translation>Roots proven on [%1; %2]: %3</translation>
    </message>
</context>
<context>
    <name>EquationLabel</name>
    <message>
        <source>Изменить уравнение…</source>
        <translation>Change equation…</translation>
    </message>
</context>
<context>
    <name>ExplanationOverlay</name>
    <message>
        <source>Строк отчёта в этой точке: %1</source>
        <translation>Report lines at this point: %1</translation>
    </message>
    <message>
        <source>%1-й корень: %2
значение %3
итераций: %4
f(значение) = %5</source>
        <translation>Root %1: %2
value %3
iterations: %4
f(value) = %5</translation>
    </message>
</context>
<context>
    <name>KeystrokeFilters</name>
    <message>
        <source>Вводить можно только цифры, запятую и минус!</source>
        <translation>Only digits, the comma and the minus sign may be typed!</translation>
    </message>
    <message>
        <source>Вводить можно только цифры и запятую!</source>
        <translation>Only digits and the comma may be typed!</translation>
    </message>
</context>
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
    <name>MainWindow</name>
    <message>
        <source>Интервал</source>
        <translation>Interval</translation>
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
        <source>Корни уравнения:</source>
        <translation>Roots of the equation:</translation>
    </message>
    <message>
        <source>Исходное уравнение: </source>
        <translation>Equation: </translation>
    </message>
    <message>
        <source>Решить</source>
        <translation>Solve</translation>
    </message>
</context>
<context>
    <name>MarkerKey</name>
    <message>
        <source>Обозначения</source>
        <translation>Chart key</translation>
    </message>
    <message>
        <source>Маркер у значения каждой строки отчёта, цвет — вердикт:</source>
        <translation>A marker at the value of each report line, its colour the verdict:</translation>
    </message>
    <message>
        <source>кольца</source>
        <translation>rings</translation>
    </message>
    <message>
        <source>маркеры нескольких строк в одном месте; подсказка называет все</source>
        <translation>markers of several lines at one place; the tooltip names them all</translation>
    </message>
    <message>
        <source>Отметки на оси x:</source>
        <translation>Marks on the x axis:</translation>
    </message>
    <message>
        <source>доказанный корень</source>
        <translation>certified root</translation>
    </message>
    <message>
        <source>его нашла хотя бы одна строка</source>
        <translation>at least one line found it</translation>
    </message>
    <message>
        <source>пропущенный корень</source>
        <translation>missed root</translation>
    </message>
    <message>
        <source>ни одна строка его не нашла</source>
        <translation>no line found it</translation>
    </message>
    <message>
        <source>полюс</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>штриховая линия: здесь f не ограничена</source>
        <translation>dashed line: f is unbounded here</translation>
    </message>
    <message>
        <source>Линии:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>серая кривая</source>
        <translation>grey curve</translation>
    </message>
    <message>
        <source>сама f; цветная линия соединяет точки таблицы хордами</source>
        <translation>f itself; a coloured line joins the table&apos;s points by chords</translation>
    </message>
</context>
<context>
    <name>MethodCaption</name>
    <message>
        <source>Метод, которым уточняются корни в строках отчёта; другой выбирается в контекстном меню поля отчёта, «%1», и действует со следующего решения</source>
        <translation>The method that refines the roots of the report lines; another is chosen in the report box&apos;s context menu, “%1”, and applies from the next solve</translation>
    </message>
</context>
<context>
    <name>MethodsPanel</name>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Метод не выбран</source>
        <translation>No method is selected</translation>
    </message>
</context>
<context>
    <name>PoleMarks</name>
    <message>
        <source>полюс при x = %1</source>
        <translation>pole at x = %1</translation>
    </message>
</context>
<context>
    <name>RootExplainer</name>
    <message>
        <source>Метод уточнения</source>
        <translation>Refinement method</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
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
<context>
    <name>TableCheckWindow</name>
    <message>
        <source>Уравнение: %1; точность %2</source>
        <translation>Equation: %1; tolerance %2</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Дано</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Ожидалось</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Проверить таблицу…</source>
        <translation>Check table…</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Проверка таблицы</source>
        <translation>Table check</translation>
    </message>
    <message>
        <source>Открыть таблицу</source>
        <translation>Open table</translation>
    </message>
    <message>
        <source>Таблица (*.txt *.csv *.tsv);;Все файлы (*)</source>
        <translation>Table (*.txt *.csv *.tsv);;All files (*)</translation>
    </message>
    <message>
        <source>Вставьте таблицу ученика (Ctrl+V) или откройте файл: строка на итерацию, n и x, для деления пополам и хорд n, a, b и x</source>
        <translation>Paste a student&apos;s table (Ctrl+V) or open a file: a line per iteration, n and x, for bisection and false position n, a, b and x</translation>
    </message>
    <message>
        <source>Таблица ученика:</source>
        <translation>Student&apos;s table:</translation>
    </message>
    <message>
        <source>Идёт проверка…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Не удалось открыть «%1»: %2</source>
        <translation>Could not open “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» слишком велик для таблицы итераций</source>
        <translation>“%1” is too large for an iteration table</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: %2</source>
        <translation>Could not read “%1”: %2</translation>
    </message>
</context>
</TS>
