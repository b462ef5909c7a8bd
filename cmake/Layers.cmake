# brimblet_layer(<name> FOLDERS <folder of src/>...)
#
# Makes the static library brimblet-<name> from every source in the folders. src/ itself is on nobody's
# include path: each layer exports a directory that links to its own folders alone, so an include of a
# layer that it does not depend on fails to compile.
function(brimblet_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS")
    set(includes ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${includes})
    add_library(brimblet-${name} STATIC)
    target_include_directories(brimblet-${name} PUBLIC ${includes})
    foreach(folder IN LISTS arg_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(brimblet-${name} PRIVATE ${sources})
    endforeach()
endfunction()
