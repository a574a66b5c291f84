// rootscan-cli --check: a student's table checked row by row, as text lines or as one JSON
// document ({"rows": [{"n", "given", "expected", "status", "reason"}], "first_error",
// "stopping", "stopped_at", "answer", "root"}).
#pragma once

#include <string>

#include "solver/check/table_check.h"

namespace rootscan {

const char* RowStatusKey(RowStatus status);        // "ok", "off", "method", "digits"
const char* StoppingKey(StoppingVerdict verdict);  // "ok", "early", "late"

std::string TableCheckJson(const TableCheck& check);

}  // namespace rootscan
