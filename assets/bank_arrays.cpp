/*
 * Joins the arrays of the three banks into one list: frmBut's first, then frmHid's, then
 * frmBack's.
 */
#include "assets/bank_arrays.h"

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "assets/frm_hid.h"

const std::vector<const PictureArray *> &BankArrays() {
  // The list is built once, on the first call, and every later call returns that same vector.
  static const std::vector<const PictureArray *> all = [] {
    std::vector<const PictureArray *> arrays = frmBut::Arrays();
    for (const auto *array : frmHid::Arrays()) {
      arrays.push_back(array);
    }
    for (const auto *array : frmBack::Arrays()) {
      arrays.push_back(array);
    }
    return arrays;
  }();
  return all;
}
