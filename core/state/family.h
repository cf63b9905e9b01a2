#pragma once

struct FamilyState {};
