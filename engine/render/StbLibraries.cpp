// The one place the stb single-file libraries the engine uses are compiled: PNG writing and
// TrueType font baking.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
