# spinxlat_translate(<target> <file.spin>...)
#
# Translates each Spin source at build time and adds the generated .cpp to
# <target>. Each source is copied into the target's build folder first, since
# spinxlat writes its outputs beside its input; a changed .spin regenerates. The
# folder of generated code is added as a quoted-include path (-iquote), never -I,
# so that generated headers named like system headers (string.h, math.h, time.h)
# do not shadow them. The runtime header comes from the spinxlat::runtime target.
function(spinxlat_translate target)
  if(NOT TARGET spinxlat::spinxlat)
    message(FATAL_ERROR "spinxlat_translate: no spinxlat::spinxlat executable target")
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_spin)
  file(MAKE_DIRECTORY ${out_dir})
  foreach(spin IN LISTS ARGN)
    get_filename_component(spin_abs ${spin} ABSOLUTE)
    get_filename_component(name ${spin} NAME_WE)
    set(copy ${out_dir}/${name}.spin)
    add_custom_command(
      OUTPUT ${out_dir}/${name}.h ${out_dir}/${name}.cpp
      COMMAND ${CMAKE_COMMAND} -E copy ${spin_abs} ${copy}
      COMMAND spinxlat::spinxlat ${copy}
      DEPENDS ${spin_abs} spinxlat::spinxlat
      COMMENT "Translating ${spin}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out_dir}/${name}.cpp ${out_dir}/${name}.h)
  endforeach()
  target_compile_options(${target} PRIVATE "-iquote${out_dir}")
  target_link_libraries(${target} PRIVATE spinxlat::runtime)
endfunction()
