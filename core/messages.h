#pragma once
// Every message the program shows goes through these: store a key in MessageKey, then call one.

struct Program;

void MessageProcess(Program &p); // a non-fatal message; a key without a text shows nothing
void MessageEnd(Program &p);     // a fatal message; the reply ends the program
void MessageBug(Program &p);     // the offer to mail the bug tag held in MessageKey
