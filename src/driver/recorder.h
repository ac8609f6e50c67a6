// Records a windowed session as driver commands, so that the headless driver replays it frame for frame.
#pragma once

// Starts writing to path; false when the file cannot be made.
bool start_recording(const char* path);
// Ends the recording; false when some of it could not be written (a full disk, say).
bool stop_recording();
