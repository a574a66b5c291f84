# The manual pages' words that follow the program's texts, for the pages read in every
# language but English: the Russian outputs and captions, as the program writes them.
set(MAN_LANGUAGE "Russian")
set(MAN_TANGENT "tg")
set(MAN_DETAILS [=[\(FoПодробности\(Fc]=])
set(MAN_ROW_OK "верно")
set(MAN_ROW_OFF "ошибка: ожидалось")
set(MAN_REPORT_LINE [=[1\-й корень= 4,5952970]=])
set(MAN_NO_ROOTS "На заданном интервале простых корней нет")
set(MAN_DEFAULT_INPUT_EXAMPLE [=[The window's default input, with the decimal comma:
.PP
.RS
.EX
$ rootscan\-cli \-\-separator , 4 7 0,01 0,0001 0,1
1\-й корень= 4,5952970
2\-й корень= 5,1605590
3\-й корень= 6,1320010
.EE]=])

set(MAN_WINDOW_LANGUAGE "The window's texts are Russian.")
set(MAN_SOLVE "Решить")
set(MAN_CANCEL "Отмена")
set(MAN_SAVE_REPORT "Сохранить отчёт…")
set(MAN_REFINEMENT_METHOD "Метод уточнения")
set(MAN_NEWTON_NAME "касательных")
set(MAN_VARIANT_PROGRESS "Вариант 3 из 10: v03")
set(MAN_INTERVAL "Интервал")
set(MAN_SEARCH_STEP "Шаг поиска")
set(MAN_TOLERANCE "Погрешность")
set(MAN_TABLE_STEP "Шаг таблицы")
set(MAN_CHANGE_EQUATION "Изменить уравнение…")
set(MAN_REPORT_LINES [=[1\-й корень= 4,5952970
2\-й корень= 5,1605590
3\-й корень= 6,1320010]=])
set(MAN_OPEN_EXAMPLE [=[Open the window with the decimal comma of the Russian locale:
.PP
.RS
.EX
$ LC_ALL=ru_RU.UTF\-8 rootscan
.EE]=])
set(MAN_REPORT_FIELDS "0 2 0,1 0,0001 0,1")
set(MAN_VARIANT_LINES [=[v01;;4;7;0,01;0,0001;0,1
v02;e^x=3x;0;2;0,1;1E\-9;0,05;newton
v03;x^3\-2x\-5;0;3;0,01;0,0001;0,1;половинного деления]=])
