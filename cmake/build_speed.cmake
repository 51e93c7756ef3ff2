# What keeps the build quick: the heavy library headers precompiled once for the libraries that
# parse them in most of their files. Unity builds (CMAKE_UNITY_BUILD, set by scripts/test) group a
# library's files so that the rest of the headers are parsed once a group.
function(loftwing_precompile target)
  if(TARGET ${target})
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

loftwing_precompile(loftwing_engine <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <filesystem> <functional> <memory> <string> <unordered_map> <vector>)
loftwing_precompile(loftwing_engine_physics <btBulletDynamicsCommon.h> <glm/glm.hpp>
  <glm/gtc/quaternion.hpp> <functional> <memory> <vector>)

# Files compiled on their own in a unity build: file-local names of theirs (a log tag, a clock
# alias, a helper) meet the same names in the files grouped with them. A new clash shows as a
# redefinition or an ambiguous name in a Unity/unity_*_cxx.cxx file: rename the file-local name,
# or list the file here (by its path in the repository, whichever folder's list builds it).
set(loftwing_compiled_apart
  src/app/ui_gallery_scene.cpp
  src/engine/net/desktop_http_client.cpp
  src/game/flight/glider/glider_flying_system.cpp
  src/game/flight/landing/flight_summary_canvas.cpp
  src/game/flow/level_manager.cpp
  src/game/framework/sound/sound_manager.cpp
  src/game/progression/coins/coin_manager.cpp
  src/game/progression/powerup_manager.cpp
  src/game/services/ads/auto_interstitial_controller.cpp
  tools/sound_synth/sound_effects.cpp
)

function(loftwing_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    loftwing_targets_in(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

if(CMAKE_UNITY_BUILD)
  loftwing_targets_in(${PROJECT_SOURCE_DIR} loftwing_all_targets)
  foreach(target IN LISTS loftwing_all_targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE file)
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
      if(name IN_LIST loftwing_compiled_apart)
        set_source_files_properties(${file} TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endif()

# g++ takes a grouped .cpp file for a header, and warns that a coroutine's frame holding a type
# from the file's anonymous namespace could differ between the files including it: in a unity
# build each file is included once.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(loftwing_warnings INTERFACE -Wno-subobject-linkage)
endif()
