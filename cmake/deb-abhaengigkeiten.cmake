# Run by cpack once the files are staged, before the .deb is made: the
# libraries the program and the simulator need, from dpkg-shlibdeps.
#
# CPack's own shlibdeps step also adds ldconfig calls to postinst and postrm
# for every shared object below /usr/lib, our privately loaded sound module
# included; that module is no library anyone links, so ldconfig has nothing
# to do for it. We therefore ask dpkg-shlibdeps ourselves and leave CPack's
# step off.
find_program(_shlibdeps dpkg-shlibdeps REQUIRED)
find_program(_file file REQUIRED)

set(_wurzel "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE _dateien LIST_DIRECTORIES false RELATIVE "${_wurzel}" "${_wurzel}/*")
set(_elf)
foreach(_f IN LISTS _dateien)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${_file} -b "${_wurzel}/${_f}"
                  OUTPUT_VARIABLE _art RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "file ${_f} failed (${_rc})")
  endif()
  if(_art MATCHES "^ELF .*dynamically linked")
    list(APPEND _elf "${_f}")
  endif()
endforeach()
if(NOT _elf)
  message(FATAL_ERROR "no program in the staged package under ${_wurzel}")
endif()

# dpkg-shlibdeps wants to stand in a source tree with debian/control; a
# scratch folder beside the staged files serves.
set(_baum "${_wurzel}/../shlibdeps")
file(REMOVE_RECURSE "${_baum}")
file(MAKE_DIRECTORY "${_baum}/debian")
file(WRITE "${_baum}/debian/control" "")
list(TRANSFORM _elf PREPEND "${_wurzel}/")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${_shlibdeps} -O ${_elf}
                WORKING_DIRECTORY "${_baum}"
                OUTPUT_VARIABLE _aus ERROR_VARIABLE _fehler RESULT_VARIABLE _rc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${_baum}")
if(NOT _rc EQUAL 0 OR NOT _aus MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${_rc}):\n${_fehler}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
message(STATUS "kegelhatz: Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
