// The browser decodes the embedded pictures with the game's own BMP reader.
#include "platform/surface_internal.h"

BitmapHandle decode_bmp(const unsigned char* data, size_t size) { return read_uncompressed_bmp(data, size); }
