#include "windows/browse/frm_browse.h"

frmBrowse::frmBrowse()
    : PictureBrowse(*this, 120, 120, 5160, 8412), FrameAddPath(PictureBrowse, 120, 6840, 4932, 615),
      TextAddPath(FrameAddPath, 120, 240, 4692, 285),
      FrameAddToList(PictureBrowse, 120, 7680, 3012, 612),
      TextAddName(FrameAddToList, 240, 240, 1812, 285) {
  FrameAddPath.setCaption(QStringLiteral("Program File Path :"));
  FrameAddPath.setVisible(false);
  TextAddPath.setLocked(true);
  TextAddPath.setOLEDropMode(2);
  FrameAddToList.setCaption(QStringLiteral("Type Launch Name Here :"));
  FrameAddToList.setVisible(false);
  TextAddName.setEnabled(false);
}

void frmBrowse::Form_Load() {
  setWidth(5400);
  setHeight(8652);
}
