# The Debian package, made by `cpack` in the build tree (scripts/package runs it). It
# holds what `cmake --install` installs, under /usr; the libraries it needs are found by
# dpkg-shlibdeps from the programs themselves, so the list follows the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rootscan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
# The build keeps its debugging data; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_PACKAGE_CONTACT
    "rootscan maintainers <maintainers@users.noreply.c-seed-66a64256.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://c-seed-66a64256.example/rootscan)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins (xcb, wayland) at run time, where dpkg-shlibdeps cannot
# see them, and libqt6gui6 only recommends them: without them the window cannot open. Qt's
# own texts (file dialog, context menus) are read from its translations at run time too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")

# The synopsis; the long description follows it. dpkg wants each line of the latter
# indented by one space and an empty line written as " .", which CPack does. Lines are
# kept under 80 columns for terminals.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simple real roots of e^x/x^3 - sin^3(x) - 2 on an interval")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "rootscan finds the simple real roots of f(x) = e^x/x^3 - sin^3(x) - 2 on an
interval you choose, for courses in numerical methods. It draws f over the
interval, walks it with a search step looking for sign changes of f, refines
the root behind each sign change with the secant method to a tolerance, and
lists the roots. All arithmetic is done in 80-bit extended precision.

The package holds the window, rootscan (Qt, Russian texts), and rootscan-cli,
which runs the same solve in a terminal for scripts and for checking results.")

include(CPack)
