# How every target is compiled and linked, and the function that makes a library of a folder.

set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

add_library(zindle_options INTERFACE)
target_compile_features(zindle_options INTERFACE cxx_std_20)
# Parameter records rely on their defaults, so fields left out of an initialiser are intended.
target_compile_options(zindle_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers $<$<BOOL:${ZINDLE_STRICT}>:-Werror>)

find_program(MOLD mold)
if(MOLD)
    target_link_options(zindle_options INTERFACE -fuse-ld=mold)
endif()

if(ZINDLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(zindle_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(zindle_options INTERFACE ZINDLE_SANITIZE _GLIBCXX_ASSERTIONS)
    target_link_options(zindle_options INTERFACE ${sanitizers})
endif()

if(ZINDLE_THREAD_SANITIZE)
    if(ZINDLE_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer does not go with AddressSanitizer: choose one")
    endif()
    target_compile_options(zindle_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_compile_definitions(zindle_options INTERFACE ZINDLE_THREAD_SANITIZE)
    target_link_options(zindle_options INTERFACE -fsanitize=thread)
endif()

# zindle_library(<name> <folder> <dependency>...) makes zindle_<name> of all the code in <folder>.
function(zindle_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.hpp")
    add_library(zindle_${name} STATIC ${sources})
    set_target_properties(zindle_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(zindle_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(zindle_${name} PUBLIC zindle_options ${ARGN})
endfunction()
