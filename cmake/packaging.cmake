# Installing the program with its desktop entry and icons, the Windows
# version resource, and the Debian package. Included last from the top-level
# CMakeLists.txt, once the program's target exists.
if(KEGELHATZ_ENGINE_ONLY)
  return()
endif()
if(NOT TARGET kegelhatz)
  message(STATUS "kegelhatz: no program target, so no install rules, resource or package")
  return()
endif()

include(GNUInstallDirs)
set(_kegelhatz_packaging ${PROJECT_SOURCE_DIR}/packaging)

# ---- Windows: version information and icon compiled into the program ----
# The file version is the one the program has always shown (3.1); the
# product version follows the project.
if(WIN32)
  enable_language(RC)
  target_sources(kegelhatz PRIVATE ${_kegelhatz_packaging}/kegelhatz.rc)
  # The script names its icon relative to its own folder.
  set_source_files_properties(${_kegelhatz_packaging}/kegelhatz.rc PROPERTIES
    INCLUDE_DIRECTORIES ${_kegelhatz_packaging})
  set_target_properties(kegelhatz PROPERTIES WIN32_EXECUTABLE ON)
endif()

# ---- Desktop entry and icons ----
# (The program and its images and sounds are installed by app/, next to the
# target: bin/kegelhatz and share/kegelhatz/assets.)
configure_file(${_kegelhatz_packaging}/kegelhatz.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/kegelhatz.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/kegelhatz.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(KEGELHATZ_ICON_SIZES 16 32 48 64 128 256)
foreach(n IN LISTS KEGELHATZ_ICON_SIZES)
  install(FILES ${_kegelhatz_packaging}/icons/kegelhatz-${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
          RENAME kegelhatz.png)
endforeach()

# ---- Debian package: cpack -G DEB in the build folder ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kegelhatz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kegelhatz")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Brettspiel für ein bis vier Spieler")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Jeder Spieler bringt seine vier Kegel mit einer Sechs aus dem Haus, läuft\n"
  "einmal um das Brett und zieht ins Ziel. Wer auf einem fremden Kegel landet,\n"
  "wirft ihn hinaus. Jeder Platz wird von einem Menschen oder vom Computer\n"
  "gespielt; am Ende zeigt eine Statistik Plätze, Rauswürfe und Sechsen.")
set(CPACK_PACKAGE_CONTACT "Kegelhatz-Entwickler <kegelhatz@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. Beyond them the program needs the
# font it draws with and Qt's X11 platform plugin, which no library links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)

# ---- Tests of what gets shipped ----
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
  message(STATUS "kegelhatz: no Python, so no package and resource tests")
  return()
endif()
set(_kegelhatz_paket_tests ${PROJECT_SOURCE_DIR}/tests/paket)

# The committed icons are what the generator draws from today's piece.
add_test(NAME symbole COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/symbole.py)
set_tests_properties(symbole PROPERTIES LABELS paket TIMEOUT 300)

# The version resource compiles with binutils' resource compiler and says
# what it should. It needs no Windows toolchain, so it runs everywhere.
find_program(KEGELHATZ_WINDRES NAMES x86_64-w64-mingw32-windres windres)
add_test(NAME versionsressource
  COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/versionsressource.py
          --windres "${KEGELHATZ_WINDRES}"
          --rc ${_kegelhatz_packaging}/kegelhatz.rc
          --dateiversion 3.1.0.0
          --produktversion ${PROJECT_VERSION}.0
          --beschreibung brettspiel)
set_tests_properties(versionsressource PROPERTIES SKIP_RETURN_CODE 77 LABELS paket TIMEOUT 60)

# The .deb built from this tree: unpacked into a scratch root, its program
# started from an unrelated folder on its own X server. A sanitizer build
# is no product, and its runtime would be missing from the package.
if(NOT KEGELHATZ_SANITIZE)
  add_test(NAME paket
    COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/paket.py
            --cpack ${CMAKE_CPACK_COMMAND}
            --build ${PROJECT_BINARY_DIR}
            --assets ${PROJECT_SOURCE_DIR}/assets
            --version ${PROJECT_VERSION}
            --icon-sizes "${KEGELHATZ_ICON_SIZES}")
  set_tests_properties(paket PROPERTIES SKIP_RETURN_CODE 77 LABELS paket TIMEOUT 120)
endif()
