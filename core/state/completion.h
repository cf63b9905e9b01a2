#pragma once

struct CompletionState {};
