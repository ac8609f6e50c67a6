// The end of a won or fled battle: the payout, level-ups, the rising result screen, back to the field.
#pragma once

void results_step();
