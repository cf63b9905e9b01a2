#pragma once

struct MessageState {};
