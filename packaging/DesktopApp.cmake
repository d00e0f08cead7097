# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel

# How the executable is dressed and installed on each desktop platform.
# The launcher, icon theme entries and AppStream data are installed by
# packaging/CMakeLists.txt; this part has to run in the directory that
# creates the target, before Qt finalizes it there.

set(TAMBERLUNE_APP_ID org.vantrel.Tamberlune)

include(GNUInstallDirs)

function(tamberlune_desktop_app target)
    set(dir "${PROJECT_SOURCE_DIR}/packaging")

    if(APPLE)
        set(icns "${dir}/macos/Tamberlune.icns")
        target_sources(${target} PRIVATE "${icns}")
        set_source_files_properties("${icns}" PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
        set_target_properties(${target} PROPERTIES
            MACOSX_BUNDLE TRUE
            OUTPUT_NAME Tamberlune
            MACOSX_BUNDLE_INFO_PLIST "${dir}/macos/Info.plist.in"
            MACOSX_BUNDLE_BUNDLE_NAME Tamberlune
            MACOSX_BUNDLE_GUI_IDENTIFIER ${TAMBERLUNE_APP_ID}
            MACOSX_BUNDLE_ICON_FILE Tamberlune.icns
            MACOSX_BUNDLE_INFO_STRING "${PROJECT_DESCRIPTION}"
            MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
            MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
            MACOSX_BUNDLE_LONG_VERSION_STRING ${PROJECT_VERSION}
            XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${TAMBERLUNE_APP_ID})
    elseif(WIN32)
        set(TAMBERLUNE_ICO "${dir}/windows/tamberlune.ico")
        set(rc "${CMAKE_CURRENT_BINARY_DIR}/tamberlune.rc")
        configure_file("${dir}/windows/tamberlune.rc.in" "${rc}" @ONLY)
        target_sources(${target} PRIVATE "${rc}")
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
    else()
        # Qt's project setup asks for an $ORIGIN search path, but the program
        # only links system libraries, and Debian wants no search path in a
        # packaged binary.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    endif()

    install(TARGETS ${target}
        BUNDLE DESTINATION .
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # Linux installs link against the distribution's Qt; a bundle or a
    # Windows folder has to carry its own copy.
    if((APPLE OR WIN32) AND COMMAND qt_generate_deploy_app_script)
        if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
            qt_generate_deploy_app_script(TARGET ${target} OUTPUT_SCRIPT deploy_script)
        else()
            qt_generate_deploy_app_script(TARGET ${target} FILENAME_VARIABLE deploy_script)
        endif()
        install(SCRIPT "${deploy_script}")
    endif()
endfunction()
