# SPDX-License-Identifier: MIT
# Fails when a source under SOURCE_DIR (a part of the engine, named PART) includes a
# Qt header, X11's or the OS's own (Windows, POSIX). Only a `platform` folder, where the
# engine meets the OS, may include the OS's headers; the toolkit's nowhere.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(toolkit "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt|X11/|xcb)")
set(os "^[ \t]*#[ \t]*include[ \t]*[<\"](windows\\.h|win[a-z0-9]*\\.h|avrt\\.h|shlobj\\.h|knownfolders\\.h|commctrl\\.h|unistd\\.h|pthread\\.h|sched\\.h|sys/)")
set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "${toolkit}")
    if(NOT source MATCHES "/platform/")
        file(STRINGS "${source}" osIncludes REGEX "${os}")
        list(APPEND includes ${osIncludes})
    endif()
    if(includes)
        list(APPEND offenders "${source}: ${includes}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The ${PART} must include neither the toolkit nor the OS:\n${offenders}")
endif()
list(LENGTH sources count)
message(STATUS "${count} ${PART} sources, none includes the toolkit or the OS")
