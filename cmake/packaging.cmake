# Installing the program with its desktop entry and icons, the Windows
# version resource, and the Debian package. Included last from the top-level
# CMakeLists.txt, once the program's target exists.
if(KEGELHATZ_ENGINE_ONLY)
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
  # The script names its icon relative to its own folder and reads the
  # version from the configured header.
  set_source_files_properties(${_kegelhatz_packaging}/kegelhatz.rc PROPERTIES
    INCLUDE_DIRECTORIES "${_kegelhatz_packaging};${PROJECT_BINARY_DIR}/version")
  set_target_properties(kegelhatz PROPERTIES WIN32_EXECUTABLE ON)

  # The folder a player gets, as a zip to unpack and as an installer: the
  # program, its sound module, Qt's DLLs and plugins and MinGW's C++ runtime
  # beside it (tools/windows/zusammenstellen.py finds what the program
  # imports and writes the licence notices of all of it into Lizenzen\),
  # its pictures and sounds and a short German "Lies mich" (Windows line
  # ends).
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_program(KEGELHATZ_OBJDUMP NAMES ${CMAKE_CXX_COMPILER_TARGET}-objdump x86_64-w64-mingw32-objdump REQUIRED)
  find_program(KEGELHATZ_WIXL wixl REQUIRED)
  find_program(KEGELHATZ_WIXL_HEAT wixl-heat REQUIRED)
  # The Qt the program was configured with (tools/windows/qt-bauen.sh).
  get_filename_component(_kegelhatz_qt "${Qt6_DIR}/../../.." ABSOLUTE)
  set(_zipname kegelhatz-${PROJECT_VERSION}-windows-x86_64)
  set(_zipordner ${PROJECT_BINARY_DIR}/zip/kegelhatz-${PROJECT_VERSION})
  set(_msi ${PROJECT_BINARY_DIR}/kegelhatz-${PROJECT_VERSION}-windows-x86_64.msi)
  configure_file(${_kegelhatz_packaging}/windows/liesmich.txt.in
                 ${PROJECT_BINARY_DIR}/zip/liesmich.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${_kegelhatz_packaging}/windows/kegelhatz.wxs.in
                 ${PROJECT_BINARY_DIR}/installer/kegelhatz.wxs @ONLY)
  file(GLOB _zip_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set(_werkzeuge ${PROJECT_SOURCE_DIR}/tools/windows)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${_zipname}.zip ${_msi}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_zipordner}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_zipordner}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kegelhatz> $<TARGET_FILE:kegelhatz_ton>
            ${_zipordner}
    COMMAND ${Python3_EXECUTABLE} ${_werkzeuge}/zusammenstellen.py
            --ordner ${_zipordner} --qt ${_kegelhatz_qt} --objdump ${KEGELHATZ_OBJDUMP}
            --strip ${CMAKE_STRIP}
            --cxx ${CMAKE_CXX_COMPILER} --version ${PROJECT_VERSION}
            --copyright ${_kegelhatz_packaging}/copyright
            --bauskript ${_werkzeuge}/qt-bauen.sh
    # Without their symbols: a third of the size.
    COMMAND ${CMAKE_STRIP} --strip-unneeded ${_zipordner}/$<TARGET_FILE_NAME:kegelhatz>
            ${_zipordner}/$<TARGET_FILE_NAME:kegelhatz_ton>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets
            ${_zipordner}/${KEGELHATZ_ASSET_DIR_NAME}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/zip/liesmich.txt
            "${_zipordner}/Lies mich.txt"
    COMMAND ${CMAKE_COMMAND} -E rm -f ${PROJECT_BINARY_DIR}/${_zipname}.zip
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip
            ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/${_zipname}.zip --format=zip
            kegelhatz-${PROJECT_VERSION}
    # The installer holds the very same folder.
    COMMAND ${Python3_EXECUTABLE} ${_werkzeuge}/installer.py
            --ordner ${_zipordner} --wxs ${PROJECT_BINARY_DIR}/installer/kegelhatz.wxs
            --heat ${KEGELHATZ_WIXL_HEAT} --wixl ${KEGELHATZ_WIXL}
            --icon ${_kegelhatz_packaging}/icons/kegelhatz.ico --msi ${_msi}
    # Qt's source package, beside the release for its source offer.
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${_kegelhatz_qt}/quellpaket
            ${PROJECT_BINARY_DIR}/qt-quelle
    DEPENDS kegelhatz kegelhatz_ton ${PROJECT_BINARY_DIR}/zip/liesmich.txt ${_zip_assets}
            ${PROJECT_BINARY_DIR}/installer/kegelhatz.wxs ${_kegelhatz_packaging}/copyright
            ${_werkzeuge}/zusammenstellen.py ${_werkzeuge}/installer.py ${_werkzeuge}/qt-bauen.sh
    COMMENT "Packing ${_zipname}.zip and its installer"
    VERBATIM)
  add_custom_target(windows-zip ALL DEPENDS ${PROJECT_BINARY_DIR}/${_zipname}.zip ${_msi})
  # Where the zip and the installer land, for ./run-windows.sh.
  file(WRITE ${PROJECT_BINARY_DIR}/windows-zip.txt "${PROJECT_BINARY_DIR}/${_zipname}.zip\n")
  file(WRITE ${PROJECT_BINARY_DIR}/windows-installer.txt "${_msi}\n")
  # Everything below is for the Linux desktop and the Debian package.
  return()
endif()

# ---- The simulator, the manual pages, changelog and copyright ----
install(TARGETS kegelhatz-sim RUNTIME DESTINATION games)

# The changelog's newest entry is this version's; its date is the release
# date that the manual pages carry.
find_program(KEGELHATZ_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
set(_kegelhatz_changelog ${_kegelhatz_packaging}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_kegelhatz_changelog})
foreach(feld Version Timestamp)
  execute_process(COMMAND ${KEGELHATZ_PARSECHANGELOG} -l ${_kegelhatz_changelog} -S ${feld}
                  OUTPUT_VARIABLE _kegelhatz_cl_${feld} OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0 OR _kegelhatz_cl_${feld} STREQUAL "")
    message(FATAL_ERROR "packaging/changelog: no ${feld} in the newest entry")
  endif()
endforeach()
if(NOT _kegelhatz_cl_Version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${_kegelhatz_cl_Version}, "
                      "the project is ${PROJECT_VERSION}: add an entry for this version")
endif()
set(KEGELHATZ_RELEASE_EPOCH ${_kegelhatz_cl_Timestamp})

# ---- Desktop entry, software-centre entry and icons ----
# (The program and its images and sounds are installed by app/, next to the
# target: games/kegelhatz and share/kegelhatz/assets.) The desktop entry is
# named after the software-centre id (KEGELHATZ_APP_ID, set at the top),
# which ties the two together.
set(ENV{SOURCE_DATE_EPOCH} ${KEGELHATZ_RELEASE_EPOCH})
string(TIMESTAMP KEGELHATZ_RELEASE_DATE "%Y-%m-%d" UTC)
unset(ENV{SOURCE_DATE_EPOCH})
configure_file(${_kegelhatz_packaging}/kegelhatz.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${KEGELHATZ_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KEGELHATZ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Who made the game, in the form the system's AppStream takes: 1.0 (Debian
# 13) wants a developer block and calls the old developer_name deprecated,
# which is all that 0.16 (Debian 12) knows. The validator found decides;
# without one, the current form. The developer's id is the app id's domain.
find_program(KEGELHATZ_APPSTREAMCLI appstreamcli)
set(_kegelhatz_appstream_alt OFF)
if(KEGELHATZ_APPSTREAMCLI)
  execute_process(COMMAND ${KEGELHATZ_APPSTREAMCLI} --version
                  OUTPUT_VARIABLE _kegelhatz_as ERROR_QUIET)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" _kegelhatz_as "${_kegelhatz_as}")
  if(_kegelhatz_as AND _kegelhatz_as VERSION_LESS 1.0)
    set(_kegelhatz_appstream_alt ON)
  endif()
endif()
string(REGEX REPLACE "\\.[^.]+$" "" _kegelhatz_entwickler_id ${KEGELHATZ_APP_ID})
if(_kegelhatz_appstream_alt)
  set(KEGELHATZ_METAINFO_ENTWICKLER "<developer_name>Kegelhatz-Entwickler</developer_name>")
else()
  set(KEGELHATZ_METAINFO_ENTWICKLER
      "<developer id=\"${_kegelhatz_entwickler_id}\">\n    <name>Kegelhatz-Entwickler</name>\n  </developer>")
endif()
configure_file(${_kegelhatz_packaging}/kegelhatz.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${KEGELHATZ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KEGELHATZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# AppStream 1.0 also wants a homepage, and the game has none to name: its
# one warning fails lintian's check of the entry as a whole. The package
# says so in an override for that AppStream only (0.16 asks for none, and
# lintian would call the override unused); the package test checks the
# entry itself with nothing else let through.
if(NOT _kegelhatz_appstream_alt)
  install(FILES ${_kegelhatz_packaging}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kegelhatz)
endif()
set(KEGELHATZ_ICON_SIZES 16 32 48 64 128 256)
foreach(n IN LISTS KEGELHATZ_ICON_SIZES)
  install(FILES ${_kegelhatz_packaging}/icons/kegelhatz-${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
          RENAME kegelhatz.png)
endforeach()

find_program(KEGELHATZ_GZIP gzip REQUIRED)
set(_kegelhatz_doc ${PROJECT_BINARY_DIR}/packaging/doc)
add_custom_command(OUTPUT ${_kegelhatz_doc}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_kegelhatz_doc}
  COMMAND ${CMAKE_COMMAND} -E copy ${_kegelhatz_changelog} ${_kegelhatz_doc}/changelog
  COMMAND ${KEGELHATZ_GZIP} -9nf ${_kegelhatz_doc}/changelog
  DEPENDS ${_kegelhatz_changelog}
  VERBATIM)

# The manual pages are written for scdoc and turned into roff here.
find_program(KEGELHATZ_SCDOC scdoc REQUIRED)
# The German page's rules are the text F1 shows in the game
# (app/spielregeln.md), so the two never drift apart. It is written in the
# part of Markdown that scdoc reads alike (headings, paragraphs, lists); only
# strong emphasis is spelt differently.
set(_kegelhatz_regeln ${PROJECT_SOURCE_DIR}/app/spielregeln.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_kegelhatz_regeln})
file(READ ${_kegelhatz_regeln} KEGELHATZ_SPIELREGELN)
string(REPLACE "**" "*" KEGELHATZ_SPIELREGELN "${KEGELHATZ_SPIELREGELN}")
string(STRIP "${KEGELHATZ_SPIELREGELN}" KEGELHATZ_SPIELREGELN)
set(_kegelhatz_man_ziele)
foreach(seite kegelhatz kegelhatz-sim)
  configure_file(${_kegelhatz_packaging}/man/${seite}.6.scd.in
                 ${PROJECT_BINARY_DIR}/packaging/man/${seite}.6.scd @ONLY)
  set(_ziel ${PROJECT_BINARY_DIR}/packaging/man/${seite}.6.gz)
  add_custom_command(OUTPUT ${_ziel}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KEGELHATZ_RELEASE_EPOCH}
            ${CMAKE_COMMAND} -DQUELLE=${PROJECT_BINARY_DIR}/packaging/man/${seite}.6.scd
            -DZIEL=${_ziel} -DSCDOC=${KEGELHATZ_SCDOC} -DGZIP=${KEGELHATZ_GZIP}
            -P ${PROJECT_SOURCE_DIR}/cmake/manseite.cmake
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/man/${seite}.6.scd ${PROJECT_SOURCE_DIR}/cmake/manseite.cmake
    VERBATIM)
  list(APPEND _kegelhatz_man_ziele ${_ziel})
endforeach()
add_custom_target(kegelhatz_doku ALL DEPENDS ${_kegelhatz_man_ziele} ${_kegelhatz_doc}/changelog.gz)
install(FILES ${_kegelhatz_man_ziele} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_kegelhatz_doc}/changelog.gz ${_kegelhatz_packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# The libraries come from dpkg-shlibdeps, asked by deb-abhaengigkeiten.cmake
# once the files are staged (CPack's own step would add ldconfig calls for the
# private sound module). Beyond them the program needs the font it draws with
# and Qt's X11 platform plugin, which no library links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
# On a Wayland desktop Qt's Wayland plugin lets the game run natively;
# without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-abhaengigkeiten.cmake)
include(CPack)

# ---- Tests of what gets shipped ----
if(NOT BUILD_TESTING)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_kegelhatz_paket_tests ${PROJECT_SOURCE_DIR}/tests/paket)

# The committed icons are what the generator draws from today's piece.
add_test(NAME symbole COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/symbole.py)
set_tests_properties(symbole PROPERTIES LABELS paket TIMEOUT 300)

# setup.sh against stand-ins for the package tools: one query, only the
# missing packages installed, a wrong command line refused.
add_test(NAME einrichtung COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/einrichtung.py)
set_tests_properties(einrichtung PROPERTIES LABELS paket TIMEOUT 60)

# The version resource compiles with binutils' resource compiler and says
# what it should. It needs no Windows toolchain, so it runs everywhere.
find_program(KEGELHATZ_WINDRES NAMES x86_64-w64-mingw32-windres windres)
add_test(NAME versionsressource
  COMMAND ${Python3_EXECUTABLE} ${_kegelhatz_paket_tests}/versionsressource.py
          --windres "${KEGELHATZ_WINDRES}"
          --rc ${_kegelhatz_packaging}/kegelhatz.rc
          --include ${PROJECT_BINARY_DIR}/version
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
            --app-id ${KEGELHATZ_APP_ID}
            --icon-sizes "${KEGELHATZ_ICON_SIZES}")
  set_tests_properties(paket PROPERTIES SKIP_RETURN_CODE 77 LABELS paket TIMEOUT 300)
endif()
