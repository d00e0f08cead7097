# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel

# Headers live beside their sources and are included as "module/Header.h".
# Publishing the source tree's root for that would let every dependant reach
# every module's headers, used or not; instead each target publishes a root
# in the build tree that holds only a link named after the module, or, when
# headers are listed, a directory of links to just those headers.
# (Where links cannot be made, the files are copied at configure time.)
function(tamberlune_header_root target module)
    set(root "${CMAKE_BINARY_DIR}/header-roots/${target}")
    if(ARGN)
        file(MAKE_DIRECTORY "${root}/${module}")
        foreach(header IN LISTS ARGN)
            if(NOT EXISTS "${root}/${module}/${header}")
                file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${module}/${header}"
                     "${root}/${module}/${header}" COPY_ON_ERROR SYMBOLIC)
            endif()
        endforeach()
    else()
        file(MAKE_DIRECTORY "${root}")
        if(NOT EXISTS "${root}/${module}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${module}" "${root}/${module}"
                 COPY_ON_ERROR SYMBOLIC)
        endif()
    endif()
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
endfunction()
