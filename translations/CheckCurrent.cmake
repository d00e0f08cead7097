# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel

# Runs lupdate over a copy of each .ts file in TS_DIR and fails when a copy
# changes: the sources hold a text the file lacks, or the file one the
# sources no longer have. Those texts would show in English.
#
#   cmake -DLUPDATE=... -DTS_DIR=... -DSOURCE_LIST=... -DWORK_DIR=... "-DOPTIONS=a|b" -P CheckCurrent.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
file(GLOB ts_files "${TS_DIR}/*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "no .ts file in ${TS_DIR}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
set(stale "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK_DIR}/${name}")
    configure_file("${ts}" "${copy}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" -silent ${options} "@${SOURCE_LIST}" -ts "${copy}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${ts}" before)
    file(READ "${copy}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale "${name}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Not up to date with the sources: ${stale}. Run "
        "`cmake --build <build dir> --target update_translations` and translate the new entries.")
endif()
message(STATUS "Every translation file holds exactly the texts of the sources")
