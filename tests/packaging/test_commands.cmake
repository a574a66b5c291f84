# Writes the command line of every test that ctest runs in BUILD_DIR to OUTPUT, one test a
# line, its words separated by tabs. CMake reads ctest's JSON itself, so the check needs no
# JSON tool of its own.
#   cmake -DCTEST=... -DBUILD_DIR=... -DOUTPUT=... -P test_commands.cmake
execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${BUILD_DIR}
                OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed in ${BUILD_DIR}")
endif()

file(WRITE ${OUTPUT} "")
# Each call parses the whole text it is given, so the big document is parsed once per test
# and each command's words from the command alone.
string(JSON tests GET "${json}" tests)
string(JSON test_count LENGTH "${tests}")
math(EXPR last_test "${test_count} - 1")
foreach(test RANGE ${last_test})
  string(JSON command ERROR_VARIABLE no_command GET "${tests}" ${test} command)
  if(no_command)
    continue()
  endif()
  string(JSON word_count LENGTH "${command}")
  math(EXPR last_word "${word_count} - 1")
  set(line "")
  foreach(word RANGE ${last_word})
    string(JSON text GET "${command}" ${word})
    string(APPEND line "${text}\t")
  endforeach()
  file(APPEND ${OUTPUT} "${line}\n")
endforeach()
