# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
#
# Runs clang-tidy (CLANG_TIDY) over SAMPLE, which finds the tree's .clang-tidy
# as `./dev tidy` does, and checks that the naming check reports each misnamed
# declaration and none of the well-named ones or those kept by design.

cmake_minimum_required(VERSION 3.23)

if(NOT CLANG_TIDY)
    message("SKIP: clang-tidy is not installed, the naming check is not tried")
    return()
endif()

set(flagged
    badMacro badConstant bad_member m_prefixed trailing_ badType bad_alias
    badEnumerator badClassConstant BadMethod BadParameter Bad_Variable badFunction)
set(kept
    TAMBERLUNE_WELL_NAMED HWY_TARGET_INCLUDE kWellNamedConstant WellNamedType
    wellNamedMember horizontalLayout_5 pasteButton_2 WellNamedAlias WellNamedEnum
    WellNamedEnumerator Dialog kWellNamedClassConstant wellNamedMethod wellNamedParameter
    Paint Export on_pasteButton_2_clicked on_saveButton_clicked initTestCase parseTimes_data
    WellNamedFunction localConstant kLocalConstant staticLocal wellNamedVariable smooth
    BM_Case GetBoxPlot LLVMFuzzerTestOneInput data size value)

execute_process(COMMAND "${CLANG_TIDY}" --quiet "${SAMPLE}" -- -std=c++20
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX MATCHALL "invalid case style for [a-z ]+ '[A-Za-z0-9_]+'" findings "${out}")
set(reported)
foreach(finding IN LISTS findings)
    string(REGEX REPLACE ".*'([A-Za-z0-9_]+)'$" "\\1" name "${finding}")
    list(APPEND reported "${name}")
endforeach()

set(problems)
foreach(name IN LISTS flagged)
    if(NOT name IN_LIST reported)
        list(APPEND problems "not reported: ${name}")
    endif()
endforeach()
foreach(name IN LISTS kept)
    if(name IN_LIST reported)
        list(APPEND problems "reported though well named or kept: ${name}")
    endif()
endforeach()
foreach(name IN LISTS reported)
    if(NOT name IN_LIST flagged AND NOT name IN_LIST kept)
        list(APPEND problems "reported unexpectedly: ${name}")
    endif()
endforeach()
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "naming check of .clang-tidy:\n  ${text}\nclang-tidy (exit ${rc}) said:\n${out}${err}")
endif()
list(LENGTH reported count)
message("the naming check reports the ${count} misnamed declarations and nothing else")
