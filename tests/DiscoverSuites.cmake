cmake_minimum_required(VERSION 3.25)
# Writes one ctest test per GoogleTest suite of a test executable. Each ctest test is a process,
# and starting a sanitized executable costs about as much as a whole suite of logic tests: one
# process per suite instead of one per case keeps the test run short on a small machine.
# Arguments: EXECUTABLE, OUTPUT, TIMEOUT, WORKING_DIRECTORY, LONG_SUITES (comma-separated names
# of suites that run for minutes: they start first, so that they do not end a parallel run alone).
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${status}):\n${errors}")
endif()
string(REPLACE "," ";" LONG_SUITES "${LONG_SUITES}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(seen "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends its name with a dot; a comment may follow.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite IN_LIST seen AND NOT suite MATCHES "^DISABLED_")
      list(APPEND seen "${suite}")
      set(cost 1)
      if(suite IN_LIST LONG_SUITES)
        set(cost 1000)
      endif()
      string(APPEND script
        "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT} COST ${cost}"
        " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
    endif()
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
