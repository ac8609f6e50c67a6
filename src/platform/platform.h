// The machine as the game sees it: one window, its messages, keys, clock,
// raster surfaces, fonts, files, music and effects. Game code includes only this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- Back ends -------------------------------------------------------------

enum class Backend { Window, Headless };

// Chooses the devices; call once before anything else. Returns false when the
// real window system cannot be started, as when there is no display.
bool platform_start(Backend backend);
// Releases the devices; safe to call more than once.
void platform_stop();
Backend platform_backend();

// Where the program's own text (--help, --version) is written, before the platform starts: standard
// output, or where a player who asked for it sees it. Close it with close_program_text, which shows it.
FILE* open_program_text();
void close_program_text(FILE* text);

// ---- Window and messages ---------------------------------------------------

enum class MessageKind { None, Paint, Close, Destroy, KeyDown, LeftButtonDown, MusicNotify, Quit };

struct Message {
    MessageKind kind;
    int32_t code;  // the key code of KeyDown, the exit code of Quit
};

using WindowProcedure = int32_t (*)(const Message& message);

struct WindowRect {
    int32_t left, top, right, bottom;
};

// Creates the one window with its outer rectangle; the procedure receives
// every dispatched message. The icon is a bitmap resource, left out when missing.
// Returns false when no window can be made.
bool create_main_window(const char* caption, const char* icon_resource, int32_t x, int32_t y,
                        int32_t outer_width, int32_t outer_height, WindowProcedure procedure);
WindowRect window_rect();  // outer rectangle, in screen pixels
WindowRect client_rect();  // client area, origin (0, 0)
// Moves and sizes the outer rectangle and shows the window.
void move_window(int32_t x, int32_t y, int32_t outer_width, int32_t outer_height);
// Destroys the window; the procedure receives Destroy before this returns.
void destroy_window();
bool window_exists();
// Full screen shows the logical screen magnified by the largest whole factor that fits, centred on black,
// whatever the window's magnification; leaving it puts the window back as it was. Asked before the window is made, the window starts in it.
// In the window, F11 and Alt+Enter toggle it without a message to the game. Headless, it changes nothing.
void set_full_screen(bool on);

// Takes the next waiting message off the queue; false when none waits.
// A pending repaint is delivered as Paint once the queue is otherwise empty.
bool take_message(Message& message);
void post_message(MessageKind kind, int32_t code);
void post_quit_message(int32_t code);
void dispatch_message(const Message& message);
// Marks the client area for a repaint, delivered later as Paint.
void invalidate_window();
// Waits at most ms for a window message, or for the music to need the loop; at once when one waits.
// False where the window cannot wait so (the caller then sleeps as before).
bool wait_for_message(uint32_t ms);

// Screen size in pixels, for surfaces created at "the screen's size".
int32_t screen_width();
int32_t screen_height();

// ---- Keys and time ---------------------------------------------------------

// Windows virtual-key codes used by the game.
namespace vk {
constexpr int32_t escape = 27, left = 37, up = 38, right = 39, down = 40;
constexpr int32_t f1 = 112, f2 = 113, f3 = 114, f4 = 115, f5 = 116, f12 = 123;
}  // namespace vk

// Physical state of a key now: the top bit (0x8000) is set while it is down.
int16_t async_key_state(int32_t key_code);
// Whether the code is a Windows virtual-key code naming a key the window can report; false for
// the mouse buttons, unassigned codes and anything outside 0..255.
bool key_code_exists(int32_t key_code);
// The keys a gamepad's south and east buttons hold (start holds the cancel key too); the d-pad and
// the left stick hold the arrows.
void use_gamepad_keys(int32_t decide_key, int32_t cancel_key);
// Headless only: exactly these keys are down from now on.
void set_held_keys(const int32_t* key_codes, int count);

uint32_t clock_ms();  // milliseconds since start; virtual in the headless back end
void sleep_ms(uint32_t ms);  // 0 gives up the time slice only
int64_t calendar_seconds();

// ---- Surfaces --------------------------------------------------------------

struct PlatformContext;
struct PlatformBitmap;
struct PlatformFont;
using ContextHandle = PlatformContext*;
using BitmapHandle = PlatformBitmap*;
using FontHandle = PlatformFont*;

struct Colour {
    uint8_t red, green, blue;
};

enum class RasterOp { Copy, And, Or };

// A fresh memory context; it holds the one-pixel default bitmap until another is selected.
ContextHandle create_memory_context();
void delete_context(ContextHandle context);
// A 32-bit bitmap of the size given; never null, contents undefined.
BitmapHandle create_bitmap(int32_t width, int32_t height);
// The named bitmap resource (any case), converted to 32 bits; null when there is none.
BitmapHandle load_bitmap_resource(const char* name);
void delete_bitmap(BitmapHandle bitmap);
// Selects a bitmap and returns the one it displaced.
BitmapHandle select_bitmap(ContextHandle context, BitmapHandle bitmap);
int32_t bitmap_width(BitmapHandle bitmap);
int32_t bitmap_height(BitmapHandle bitmap);
// Row-major 0x00RRGGBB pixels of the context's selected bitmap.
uint32_t* context_pixels(ContextHandle context, int32_t* width, int32_t* height);

// The drawing calls below draw nothing on a released (null) context, so a picture step that runs
// after its scene let go of its surfaces is harmless.

// Copies a rectangle between the contexts' bitmaps, clipped to both.
void copy_rect(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
               ContextHandle source, int32_t source_x, int32_t source_y, RasterOp op);
// A transparent sprite: the mask ORed in, then the colour ANDed over it, from the same place of
// both sources; the same picture as the two copies, in one pass where it can.
void copy_masked(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height, ContextHandle colour,
                 ContextHandle mask, int32_t source_x, int32_t source_y);
// Nearest-neighbour stretch of a source rectangle onto a destination rectangle; a negative
// width mirrors the picture left to right, ending at x.
void stretch_rect(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
                  ContextHandle source, int32_t source_x, int32_t source_y, int32_t source_width,
                  int32_t source_height);
void fill_rect(ContextHandle context, int32_t x, int32_t y, int32_t width, int32_t height, Colour colour);

// Copies the context's picture to the window at (0, 0), unscaled. The picture is the logical screen
// magnified by a whole factor; full screen shows the logical screen at the largest factor that fits.
void present_to_window(ContextHandle source, int32_t width, int32_t height, int32_t magnification);
// Writes the context's picture as a PNG file; false when it cannot.
bool write_png(ContextHandle source, const char* path);

// ---- Fonts and text --------------------------------------------------------

constexpr int32_t font_weight_bold = 700;

// A font by Windows face name (Shift-JIS), height in pixels (negative: the
// character height without leading, as the game asks) and weight. Never null;
// a face that cannot be found draws nothing.
FontHandle create_font(const char* face, int32_t height, int32_t weight);
void delete_font(FontHandle font);
FontHandle select_font(ContextHandle context, FontHandle font);
void set_text_colour(ContextHandle context, Colour colour);
void set_background_transparent(ContextHandle context);
int32_t vertical_pixels_per_inch(ContextHandle context);
// Draws Shift-JIS bytes with the top of the character cell at y.
void text_out(ContextHandle context, int32_t x, int32_t y, const char* text, int32_t length);

// Shift-JIS to UTF-8 into a buffer; returns the bytes written (always terminated).
size_t shift_jis_to_utf8(const char* text, char* out, size_t out_size);

// ---- Resources -------------------------------------------------------------

struct ResourceEntry {
    const char* name;
    const unsigned char* data;
    size_t size;
};

// The pictures linked into this program; looked up by name without regard to case.
void use_resources(const ResourceEntry* entries, int count);

// ---- Files -----------------------------------------------------------------
// Paths are written the game's way, with backslashes; this layer turns them into the host's form.

// The program's own arguments with paths in the game's form: Windows hands main its narrow arguments in
// the system's code page, which may lack the characters of a file's name, so they are taken again as
// UTF-8 there. Call first thing in main.
void take_program_arguments(int& argc, char**& argv);
// Opens a file for writing text as it comes (a recording); null when it cannot, or when the path is a
// pipe or a device rather than a file.
FILE* open_text_file_for_writing(const char* path);
// The current directory into a buffer of size bytes; returns its length, or 0
// when it does not fit (the buffer is then left an empty string).
uint32_t current_directory(char* buffer, uint32_t size);
// The integer of key in [section] of an INI file: missing file, section, key
// or empty value give the default; otherwise a decimal (or 0x hex) number with
// optional sign, read up to the first other character, 0 when there is none.
int32_t read_profile_int(const char* section, const char* key, int32_t default_value, const char* path);
// The text of key in [section] of an INI file, without surrounding blanks, into a buffer of size bytes (cut
// to fit, always terminated); the default when the file, section or key is missing. Returns its length.
uint32_t read_profile_string(const char* section, const char* key, const char* default_value, char* buffer,
                             uint32_t size, const char* path);
bool path_exists(const char* path);
bool create_directory(const char* path);
// Reads a whole regular file into a new buffer (free_file_data releases it); null when it cannot
// be read or is a pipe, a device or a folder.
unsigned char* read_whole_file(const char* path, size_t* size);
void free_file_data(unsigned char* data);
// Reads at most capacity bytes from the start of a regular file; returns the bytes read, or -1
// when it cannot be opened or is a pipe, a device or a folder.
int64_t read_file_start(const char* path, void* buffer, size_t capacity);
// Writes a whole file so that it holds its old bytes or all the new ones (written beside it as
// path + ".new", then renamed over it); where nothing can be made beside it, it is overwritten in
// place. False when the bytes could not be written; the folder is synced after a success.
bool write_whole_file(const char* path, const void* data, size_t size);

// ---- Music and effects -----------------------------------------------------

// A multimedia string command ("open … alias music", "play music notify", …);
// 0 on success, a nonzero error code otherwise. Commands sent with a callback
// window post MusicNotify when their playback ends or is cut short.
int32_t send_music_command(const char* command, bool notify_window);
// Plays an in-memory WAV image of size bytes asynchronously, once; stops the one before.
// Anything that is not a WAV plays nothing.
void play_wav_memory(const unsigned char* data, size_t size);
// Decodes a WAV image into interleaved stereo floats at 44100 Hz (free_decoded_wav releases them);
// returns the frame count, or -1 when it is not a WAV the device can play.
int32_t decode_wav(const unsigned char* data, size_t size, float** samples);
void free_decoded_wav(float* samples);
// Renders the first frames of a MIDI file offline into interleaved stereo floats at 44100 Hz;
// returns the frames written, or -1 when the file or a soundfont is missing.
int32_t render_midi_file(const char* path, float* out, int32_t frames);
// Stops the effect that is playing, if any, before returning.
void stop_wav();
// Loudness of the music and of the effects, 0 (silent) to 100 (full, the default); each step sounds alike,
// so 50 is about half as loud. Values beyond the range are taken as its ends.
void set_music_volume(int32_t volume);
void set_sound_volume(int32_t volume);
