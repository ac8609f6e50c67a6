// Start-up, the polled main loop that doubles as the frame clock, the window procedure and shut-down.
#pragma once

#include <cstdint>

// Frame timing, set by the speed keys.
extern uint32_t frame_interval;  // ms
extern uint32_t idle_sleep;      // ms
extern int16_t draw_divisor;
extern uint32_t last_frame_time;  // ms; 0 before the first frame
extern int32_t reset_requested;

extern uint64_t frames_run;  // since start, for the driver

// Observes the loop for recordings: the key codes the player could press, and each frame.
struct LoopObserver {
    void (*before_frame)();
    void (*window_key)(int32_t key_code);
};
void set_loop_observer(const LoopObserver* observer);

// Start-up up to the main loop: configuration, window, game_init. Returns false when no window can be made.
bool start_up();
// One pass of the main loop. Returns false once the quit message has been taken.
bool main_loop_pass();
int32_t exit_code();

void game_init();
void game_shutdown();
int32_t window_procedure(const struct Message& message);
