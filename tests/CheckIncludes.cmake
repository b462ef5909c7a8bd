# cmake -DSOURCES=<src> -P CheckIncludes.cmake
#
# The two rules on includes that the build's layers cannot enforce: no header includes a higher subsystem,
# and a third-party header is seen only where it is wrapped.
cmake_minimum_required(VERSION 3.25)

set(subsystems engine utility progress services hero objects levels ui lan content app)

# The start of a header's name, and the files that may include it.
set(wrappers
    "SDL"       "^engine/platform/"
    "sqlite3"   "^engine/platform/"
    "box2d/"    "^engine/physics/"
    "GLES"      "^engine/render/"
    "librsvg/"  "^engine/render/"
    "cairo"     "^engine/(render|text)/"
    "pango/"    "^engine/text/"
    "AL/"       "^engine/audio/"
    "sndfile"   "^engine/audio/"
    "enet/"     "^engine/net/"
    "nettle/"   "^utility/"
    "pcre2"     "^progress/"
    "nlohmann/" "^(engine/render|utility)/"
    "CLI/"      "^app/")

function(rank path result)
    string(REGEX MATCH "^[a-z]+" folder "${path}")
    list(FIND subsystems "${folder}" index)
    set(${result} ${index} PARENT_SCOPE)
endfunction()

function(check_third_party file header)
    while(wrappers)
        list(POP_FRONT wrappers start home)
        if(header MATCHES "^${start}" AND NOT file MATCHES "${home}")
            message(SEND_ERROR "${file} includes <${header}>, which belongs in ${home}")
        endif()
    endwhile()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
if(NOT files)
    message(FATAL_ERROR "no sources in ${SOURCES}")
endif()
foreach(file IN LISTS files)
    rank(${file} own)
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include")
    foreach(line IN LISTS includes)
        if(line MATCHES "^#include <(.+)>")
            check_third_party(${file} ${CMAKE_MATCH_1})
        elseif(file MATCHES "\\.h$" AND line MATCHES "\"(.+)\"")
            rank(${CMAKE_MATCH_1} included)
            if(included GREATER own)
                message(SEND_ERROR "${file} includes ${CMAKE_MATCH_1}, of a higher subsystem")
            endif()
        endif()
    endforeach()
endforeach()
