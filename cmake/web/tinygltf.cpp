// tinygltf for the web build: Debian ships it as a shared library built for
// the machine, so the web build compiles its implementation from Debian's
// header. stb_image and stb_image_write are implemented by the renderer.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <tiny_gltf.h>
