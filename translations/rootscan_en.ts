<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
