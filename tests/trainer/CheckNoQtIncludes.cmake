# SPDX-License-Identifier: MIT
# Fails when a source under SOURCE_DIR (a part of the engine, named PART) includes a
# Qt header.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
    if(includes)
        list(APPEND offenders "${source}: ${includes}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The ${PART} must not include Qt:\n${offenders}")
endif()
list(LENGTH sources count)
message(STATUS "${count} ${PART} sources, none includes Qt")
