# Compiler and linker flags of the program as it ships.
#
# Hardening: Debian's own flags, from dpkg-buildflags with every hardening feature on (stack
# protector, fortified libc calls, read-only relocations bound at start, PIE), plus stack
# clash protection, which Debian 12 leaves out of its defaults. (Control flow protection is
# left out: Debian 12's C library start files are not built for it, so a program linked here
# never gets the CET note, whatever its own objects say.) Fortify needs the optimiser, so a
# Debug build goes without it. The sanitizer and fuzzing builds keep their own
# instrumentation and take none of this.
#
# Reproducible: the source and build folders are written as "." wherever the compiler records
# a path (debug information, __FILE__), so two builds of one commit in two folders make the
# same bytes. A debugger run from the source folder finds the sources as usual.
include(CheckCXXCompilerFlag)

option(TH_HARDENING "Compile and link with dpkg-buildflags' hardening flags" ON)

add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

if(TH_HARDENING AND NOT TH_SANITIZE AND NOT TH_FUZZ)
  find_program(TH_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT TH_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags not found: the program is built without Debian's hardening flags")
  else()
    # -g, -O and dpkg's own prefix map (of the folder cmake runs in) are the build type's
    # and the lines above's business.
    set(th_dropped "^(-g|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${TH_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "${th_dropped}")
      foreach(flag IN LISTS flags)
        if(kind STREQUAL "LDFLAGS")
          add_link_options(${flag})
        elseif(flag MATCHES "^-D_FORTIFY_SOURCE")
          add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
        else()
          add_compile_options(${flag})
        endif()
      endforeach()
    endforeach()
    foreach(flag -fstack-clash-protection)
      string(MAKE_C_IDENTIFIER "TH_HAS${flag}" known)
      check_cxx_compiler_flag(${flag} ${known})
      if(${known})
        add_compile_options(${flag})
      endif()
    endforeach()
  endif()
endif()
