#pragma once

struct ListsState {};
