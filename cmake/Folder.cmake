# Makes the current folder a library. Its headers are included as "<name>/Header.h", and only by
# targets that link it: an include against the arrows between the folders does not compile.
function(add_folder name)
    set(include_root "${CMAKE_CURRENT_BINARY_DIR}/include")
    file(MAKE_DIRECTORY "${include_root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_root}/${name}" SYMBOLIC)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${include_root}")
endfunction()
