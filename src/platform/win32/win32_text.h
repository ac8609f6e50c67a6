// UTF-8 and the wide strings of the Windows calls.
#pragma once

#include <string>

std::wstring wide_from_utf8(const char* text);
std::string utf8_from_wide(const wchar_t* text);
