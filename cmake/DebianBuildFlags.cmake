# With ROOTSCAN_DPKG_BUILDFLAGS, every target is compiled and linked with the flags Debian's
# own packages are built with, as `dpkg-buildflags` gives them: stack protector, fortified
# C library calls, read-only relocations bound at start. The Debian package is built so
# (scripts/package); a build with other flags of its own, such as the sanitizer build,
# leaves the option off.
#
# Without a DEB_BUILD_MAINT_OPTIONS in the environment, all hardening features are asked
# for, as a package's debian/rules usually does: dpkg's defaults leave out immediate
# binding (-z now).
option(ROOTSCAN_DPKG_BUILDFLAGS "Compile and link with the flags dpkg-buildflags gives" OFF)

if(ROOTSCAN_DPKG_BUILDFLAGS)
  find_program(ROOTSCAN_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
  if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  else()
    set(maint_options "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source tree, so that -ffile-prefix-map names it.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
              ${ROOTSCAN_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(dpkg_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  message(STATUS "dpkg-buildflags (${maint_options}): ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}; "
                 "links with ${dpkg_LDFLAGS}")
  add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS})
  add_link_options(${dpkg_LDFLAGS})
endif()
