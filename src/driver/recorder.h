// Records a windowed session as driver commands, so that the headless driver replays it frame for frame.
#pragma once

// Starts writing to path; false when the file cannot be made.
bool start_recording(const char* path);
void stop_recording();
