include(CheckLinkerFlag)

# The version as people read it, with a minor of two digits.
string(REGEX MATCH "..$" minor "0${PROJECT_VERSION_MINOR}")
set(MORVATH_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}")

# Stamps an executable with an ELF package note (see `readelf -n`), where the linker can.
function(add_version_record target)
    check_linker_flag(CXX "LINKER:--package-metadata={}" LINKER_HAS_PACKAGE_METADATA)
    if(LINKER_HAS_PACKAGE_METADATA)
        # A response file keeps the quotes and commas away from the shell and the compiler driver.
        set(arguments "${CMAKE_CURRENT_BINARY_DIR}/version-record")
        file(CONFIGURE OUTPUT "${arguments}" CONTENT [[
'--package-metadata={"name":"${target}","version":"${PROJECT_VERSION}","versionString":"${MORVATH_VERSION_TEXT}"}'
]])
        target_link_options(${target} PRIVATE "LINKER:@${arguments}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${arguments}")
    endif()
endfunction()
