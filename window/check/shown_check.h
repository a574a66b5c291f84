// A check as «Проверка таблицы» shows it: the rows with their statuses and reasons, the
// stopping and answer lines, and the text «Копировать» copies, all in the words of
// `rootscan-cli --check`; above them, what the table was checked against.
#pragma once

#include "solver/check/table_check.h"
#include "window/check/table_check_command.h"
#include "window/check/table_check_window.h"

namespace rootscan {

// `tolerance` is the number `inputs.tolerance` reads as.
ShownCheck MakeShownCheck(const TableCheck& check, const CheckInputs& inputs, Extended tolerance);

}  // namespace rootscan
