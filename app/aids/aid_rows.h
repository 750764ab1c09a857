#pragma once
// The rows below the designed controls of the Preferences dialog: Puter's level and the aids,
// each off unless the player turns it on. They read the settings in force when made; OK stores
// and applies what changed.
#include <QWidget>

class QCheckBox;
class QComboBox;

class CAidRows : public QWidget {
 public:
  explicit CAidRows(QWidget* parent);

  // Easy, Classic, Strong, in that order.
  QComboBox* LevelBox() const { return levelBox; }
  // The aid rows in the order of AID_KEYS.
  QCheckBox* AidBox(int index) const { return aidBoxes[index]; }

  // Writes the keys that changed and puts the new values in force.
  void Store();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* levelBox = nullptr;
  QCheckBox* aidBoxes[4] = {};
};
