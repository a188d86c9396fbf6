# spinxlat_translate(<target> <file.spin>...)
#
# Translates each Spin source at build time into the target's build folder
# (spinxlat -o) and adds the generated .cpp to <target>; a changed .spin
# regenerates. The folder of generated code is added as a quoted-include path
# (-iquote), never -I, so that generated headers named like system headers
# (string.h, math.h, time.h) do not shadow them. The runtime header comes from
# the spinxlat::runtime target; the runtime's emulated cog (spin_cog.cpp, for
# cogs started on assembly code) is compiled into the target once.
#
# spinxlat_add_program's main file includes the emulated cog itself.
# The installed package's configuration sets SPINXLAT_COG_SOURCE; in the
# source tree it lies beside this folder.
if(NOT SPINXLAT_COG_SOURCE)
  get_filename_component(SPINXLAT_COG_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../runtime/spin_cog.cpp ABSOLUTE)
endif()

function(spinxlat_translate target)
  if(NOT TARGET spinxlat::spinxlat)
    message(FATAL_ERROR "spinxlat_translate: no spinxlat::spinxlat executable target")
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_spin)
  file(MAKE_DIRECTORY ${out_dir})
  foreach(spin IN LISTS ARGN)
    get_filename_component(spin_abs ${spin} ABSOLUTE)
    get_filename_component(name ${spin} NAME_WE)
    add_custom_command(
      OUTPUT ${out_dir}/${name}.h ${out_dir}/${name}.cpp
      COMMAND spinxlat::spinxlat -o ${out_dir} ${spin_abs}
      DEPENDS ${spin_abs} spinxlat::spinxlat
      COMMENT "Translating ${spin}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out_dir}/${name}.cpp ${out_dir}/${name}.h)
  endforeach()
  get_target_property(cog_added ${target} SPINXLAT_COG_ADDED)
  if(NOT cog_added)
    target_sources(${target} PRIVATE ${SPINXLAT_COG_SOURCE})
    set_target_properties(${target} PROPERTIES SPINXLAT_COG_ADDED ON)
  endif()
  target_compile_options(${target} PRIVATE "-iquote${out_dir}")
  target_link_libraries(${target} PRIVATE spinxlat::runtime)
endfunction()

# spinxlat_add_program(<target> <top.spin> [LIBRARY <dir>...])
#
# Builds the executable <target> from a whole Spin program: the top object and
# every object it uses (looked for beside each source, then in the LIBRARY
# folders, in order), translated with `spinxlat -r --main` into the target's
# build folder, with the program's main (<top>_main.cpp), the console stand-ins
# and the runtime. Which objects the program holds is learnt by translating it
# once when the project is configured, so the translator must be runnable then:
# the installed package's spinxlat::spinxlat is (a translator built by the same
# project is not). A change to any of the program's .spin files translates it
# again at build time and configures the project again (a used object added or
# removed changes the list of sources).
function(spinxlat_add_program target top)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LIBRARY")
  if(NOT TARGET spinxlat::spinxlat)
    message(FATAL_ERROR "spinxlat_add_program: no spinxlat::spinxlat executable target")
  endif()
  get_target_property(imported spinxlat::spinxlat IMPORTED)
  if(NOT imported)
    message(FATAL_ERROR "spinxlat_add_program: needs an installed spinxlat (find_package(spinxlat)): "
                        "the program's objects are listed by running the translator at configure time")
  endif()
  get_target_property(translator spinxlat::spinxlat LOCATION)
  get_filename_component(top_abs ${top} ABSOLUTE)
  get_filename_component(name ${top} NAME_WE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_spin)
  set(args -r --main)
  foreach(dir IN LISTS arg_LIBRARY)
    get_filename_component(dir_abs ${dir} ABSOLUTE)
    list(APPEND args -L ${dir_abs})
  endforeach()
  list(APPEND args -o ${out_dir} ${top_abs})

  # The translator prints "<source> -> <out>.h, <out>.cpp" for each object written.
  execute_process(COMMAND ${translator} ${args}
    RESULT_VARIABLE status OUTPUT_VARIABLE written ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "spinxlat_add_program(${target}): translating ${top} failed:\n${written}${warnings}")
  endif()
  set(sources ${top_abs})
  set(outputs ${out_dir}/${name}_main.cpp)
  string(REGEX MATCHALL "[^\n]+" lines "${written}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.*) -> (.*)\\.h, (.*)\\.cpp$")
      get_filename_component(source_abs ${CMAKE_MATCH_1} ABSOLUTE)
      list(APPEND sources ${source_abs})
      list(APPEND outputs ${CMAKE_MATCH_2}.h ${CMAKE_MATCH_3}.cpp)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND spinxlat::spinxlat ${args}
    DEPENDS ${sources} spinxlat::spinxlat
    COMMENT "Translating the Spin program ${top}"
    VERBATIM)
  add_executable(${target} ${outputs})
  target_compile_options(${target} PRIVATE "-iquote${out_dir}")
  target_link_libraries(${target} PRIVATE spinxlat::runtime)
endfunction()
