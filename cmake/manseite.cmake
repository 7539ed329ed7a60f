# Builds one manual page: cmake -DQUELLE=x.6.scd -DZIEL=x.6.gz -DSCDOC=...
# -DGZIP=... -P manseite.cmake. SOURCE_DATE_EPOCH in the environment gives
# the page its date (the release's, not the build's).
foreach(v QUELLE ZIEL SCDOC GZIP)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "manseite.cmake: ${v} not set")
  endif()
endforeach()

execute_process(COMMAND ${SCDOC} INPUT_FILE "${QUELLE}" OUTPUT_VARIABLE seite
                ERROR_VARIABLE fehler RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scdoc ${QUELLE}: ${fehler}")
endif()
# scdoc switches hyphenation off before .TH, which switches it on again; the
# German page would be broken with English hyphenation patterns.
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" seite "${seite}")
string(REGEX REPLACE "\\.gz$" "" roh "${ZIEL}")
file(WRITE "${roh}" "${seite}")
# -n: no name or time stamp in the archive, so the package is reproducible.
execute_process(COMMAND ${GZIP} -9nf "${roh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${roh} failed")
endif()
