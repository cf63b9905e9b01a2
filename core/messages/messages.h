#pragma once
// Every message the program shows goes through these: store a key in MessageKey, then call one.
// The call returns after the user's reply. A message asked for while another is shown appears on
// top of it, and the one below has its state back whole after the inner reply.
//
// The messages sit below the subsystems that use them: a reply that sets off work above (the name
// change saves the family file, the bug offer's Yes mails the tag through a launcher) reports it
// through MessageState::OnReply, which the program object ties to that work. A failed launch is
// reported here, and the mail's own failure is left in MessageKey and not offered again, so the
// two never loop.

#include <QString>

struct Program;

// The name the program calls the user by, in message titles and the help window's greeting: the
// nick name, else the Windows user name.
QString UserCalledName(const Program &p);

void MessageProcess(Program &p); // a non-fatal message; a key without a text shows nothing
// The non-fatal message of the key, naming the subject (MessageSubject): a folder or program that
// is missing, a program of the family refused as an item.
void MessageProcessNaming(Program &p, const QString &key, const QString &subject);
// The non-fatal message of the key, asked before the main bar shows: its window is placed on its
// own, not beside the bar. It may name a subject, as MessageProcessNaming.
void MessageProcessBeforeBar(Program &p, const QString &key, const QString &subject = {});
void MessageEnd(Program &p); // a fatal message; the reply ends the program
// The offer to mail the bug tag held in MessageKey. A failure of the user's own action is offered
// every time; one raised by a timer or by the message window's own work, once per tag and run.
void MessageBug(Program &p);

// Fills the message window and shows it modally; returns after the reply.
void MessageAAAct(Program &p, QString title, QString text, QString buttons, QString inputMode);

// The replies of the OK (Yes) and Cancel (No) buttons.
void MessageReplyOK(Program &p);
void MessageReplyCancel(Program &p);
