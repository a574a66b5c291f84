# The manual pages' words that follow the program's texts, for the English pages: the
# outputs and captions as the English catalogues write them, numbers with the decimal point
# of an English locale.
set(MAN_LANGUAGE "English")
set(MAN_TANGENT "tan")
set(MAN_DETAILS [=[\(lqDetails\(rq]=])
set(MAN_ROW_OK "correct")
set(MAN_ROW_OFF "error: expected")
set(MAN_REPORT_LINE "Root 1 = 4.5952970")
set(MAN_NO_ROOTS "There are no simple roots on the given interval")
set(MAN_DEFAULT_INPUT_EXAMPLE [=[The window's default input, in an English locale with its decimal point:
.PP
.RS
.EX
$ LANG=en_US.UTF\-8 rootscan\-cli 4 7 0.01 0.0001 0.1
Root 1 = 4.5952970
Root 2 = 5.1605590
Root 3 = 6.1320010
.EE]=])

set(MAN_WINDOW_LANGUAGE "The window's texts are English in an English locale, Russian in any other.")
set(MAN_SOLVE "Solve")
set(MAN_CANCEL "Cancel")
set(MAN_SAVE_REPORT "Save report…")
set(MAN_REFINEMENT_METHOD "Refinement method")
set(MAN_NEWTON_NAME [=[Newton\(aqs method]=])
set(MAN_VARIANT_PROGRESS "Variant 3 of 10: v03")
set(MAN_INTERVAL "Interval")
set(MAN_SEARCH_STEP "Search step")
set(MAN_TOLERANCE "Tolerance")
set(MAN_TABLE_STEP "Table step")
set(MAN_CHANGE_EQUATION "Change equation…")
set(MAN_REPORT_LINES [=[Root 1 = 4.5952970
Root 2 = 5.1605590
Root 3 = 6.1320010]=])
set(MAN_OPEN_EXAMPLE [=[Open the window in English, with the decimal point of the US locale:
.PP
.RS
.EX
$ LANG=en_US.UTF\-8 rootscan
.EE]=])
set(MAN_REPORT_FIELDS "0 2 0.1 0.0001 0.1")
set(MAN_VARIANT_LINES [=[v01;;4;7;0.01;0.0001;0.1
v02;e^x=3x;0;2;0.1;1E\-9;0.05;newton
v03;x^3\-2x\-5;0;3;0.01;0.0001;0.1;bisection]=])
