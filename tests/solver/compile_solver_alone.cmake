# Compiles each source of solver/ and equation/ (with their sub-folders) with nothing but
# the project root on the include path: no UI library header may be needed. Only the
# equation library (each function's rule carries its ball and its series) and the solver's
# sources that prove roots, conditions and bounds may include Arb's headers (and FLINT, GMP
# and MPFR, which Arb's own headers pull in); no other solver source may depend on them.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(arb_sources solver/methods/equation_balls.cpp
                solver/methods/bracket_facts.cpp solver/methods/root_measure.cpp)
set(arb_folder "^(equation|solver/certification)/")
set(arb_header_pattern "(/flint/|/(arb[a-z_]*|acb[a-z_]*|arf|mag|fmpr|gmp|mpfr)\\.h$)")

file(GLOB sources "${SOURCE_DIR}/solver/*.cpp" "${SOURCE_DIR}/solver/*/*.cpp"
     "${SOURCE_DIR}/equation/*.cpp" "${SOURCE_DIR}/equation/*/*.cpp")
file(MAKE_DIRECTORY "${WORK_DIR}")
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources found")
endif()
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME_WE)
  file(RELATIVE_PATH file_name "${SOURCE_DIR}" "${source}")
  execute_process(
    COMMAND "${COMPILER}" -std=c++20 -Wall -Wextra -Werror -I "${SOURCE_DIR}" -c "${source}"
            -o "${WORK_DIR}/${name}.o" -MD -MF "${WORK_DIR}/${name}.d"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} needs more than the standard library")
  endif()
  if(NOT file_name IN_LIST arb_sources AND NOT file_name MATCHES "${arb_folder}")
    file(STRINGS "${WORK_DIR}/${name}.d" dependencies)
    foreach(line IN LISTS dependencies)
      string(REGEX REPLACE "[ \\\\:]+" ";" paths "${line}")
      foreach(path IN LISTS paths)
        if(path MATCHES "${arb_header_pattern}")
          message(FATAL_ERROR "${source} includes ${path}: only ${arb_sources} may use Arb")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()
message(STATUS "${count} solver and equation sources compiled alone")
