# Compiles each solver/*.cpp with nothing but the project root on the include path: no UI
# library header may be needed.
file(GLOB sources "${SOURCE_DIR}/solver/*.cpp")
file(MAKE_DIRECTORY "${WORK_DIR}")
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no solver sources found")
endif()
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME_WE)
  execute_process(
    COMMAND "${COMPILER}" -std=c++20 -Wall -Wextra -Werror -I "${SOURCE_DIR}" -c "${source}"
            -o "${WORK_DIR}/${name}.o"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source} needs more than the standard library")
  endif()
endforeach()
message(STATUS "${count} solver sources compiled alone")
