#pragma once
// The preference options packed in OptionBits, bit i worth 2 to the power i (OptionBit).

struct Program;
struct SettingsState;

// Decodes bits into OptionBitValue and the six 0/1 option values. A bit counts as set when bits
// modulo 2^(i+1) is at least 2^i, so a negative value sets none.
void AtStartsavedOptions(Program &p, int bits);

// The live 0/1 value of the option of bit (OptionStartWithWindows for bit 0, ...); bit is 0 to 5.
int &OptionOfBit(SettingsState &s, int bit);
