#pragma once

// The main window. Data flow: the two selectors raise Change; their handlers look the chosen
// entries up in the code tables (code/), keep the codes in the hidden labels Label3 and Label4
// and the weight in PictureWeight, and ComposeCode writes the finished code into edit1. The
// preview follows the picture selector; Play, the copy button and a click on the background
// act on the sound and the code field.

#include "platform/form.h"

namespace platform {
class TBitBtn;
class TButton;
class TComboBox;
class TLabel;
class TLMDEdit;
class TLMDSimpleLabel;
} // namespace platform

namespace media {
class TLMDGraphicList;
class TLMDLImage;
class TLMDWaveList;
} // namespace media

class TForm1 : public platform::TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Components, bound by name from the layout.
    platform::TComboBox *ComboBox2;
    platform::TComboBox *ComboBox1;
    platform::TLabel *Label1;
    platform::TLabel *Label2;
    platform::TLabel *Label3; // never shown: the current picture code
    platform::TLabel *Label4; // never shown: the current sound code
    platform::TLMDEdit *edit1;
    platform::TLMDSimpleLabel *LMDSimpleLabel1;
    media::TLMDWaveList *wvl;
    platform::TButton *Button1;
    platform::TLabel *Label5;
    platform::TBitBtn *BitBtn1;
    media::TLMDGraphicList *gl1;
    media::TLMDLImage *image1;
    platform::TLabel *Label6;
    platform::TLMDSimpleLabel *LMDSimpleLabel2;

public slots:
    void ComboBox1Change(QObject *Sender);
    void ComboBox2Change(QObject *Sender);
    void Button1Click(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void FormClick(QObject *Sender);

public:
    void ComposeCode();
};

extern TForm1 *Form1;
