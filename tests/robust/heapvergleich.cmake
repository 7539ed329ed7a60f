# Runs PROG twice with the heap filled with different bytes and fails when
# the outputs differ. Called as: cmake -DPROG=... -DARGS=... -P heapvergleich.cmake
foreach(fuell 0 255)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:malloc_fill_byte=${fuell}:max_malloc_fill_size=268435456"
      ${PROG} ${ARGS}
    OUTPUT_VARIABLE aus_${fuell} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROG} failed (${rc}) with heap fill ${fuell}")
  endif()
endforeach()
if(NOT aus_0 STREQUAL aus_255)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/heap_0.txt "${aus_0}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/heap_255.txt "${aus_255}")
  message(FATAL_ERROR "Pictures differ with the heap's contents: see heap_0.txt and heap_255.txt")
endif()
string(REGEX MATCHALL "\n" zeilen "${aus_0}")
list(LENGTH zeilen n)
message(STATUS "${n} bitmaps decode the same whatever the heap holds")
