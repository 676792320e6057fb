#include "main/form1.h"

#include "code/smscode.h"
#include "code/tables.h"
#include "media/lmdwavelist.h"
#include "platform/lmdedit.h"
#include "ui_form1.h"

TForm1 *Form1 = nullptr;

namespace {

// The weight of the chosen picture, shared by the handlers.
int PictureWeight = 0;

QString FromAscii(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    Ui::TForm1 layout;
    layout.setupUi(this);
    ComboBox2 = layout.ComboBox2;
    ComboBox1 = layout.ComboBox1;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    Label3 = layout.Label3;
    Label4 = layout.Label4;
    edit1 = layout.edit1;
    LMDSimpleLabel1 = layout.LMDSimpleLabel1;
    wvl = layout.wvl;
    Button1 = layout.Button1;
    Label5 = layout.Label5;
    BitBtn1 = layout.BitBtn1;
    gl1 = layout.gl1;
    image1 = layout.image1;
    Label6 = layout.Label6;
    LMDSimpleLabel2 = layout.LMDSimpleLabel2;
    Loaded();

    // The weight belongs to this window's state, which starts afresh with the window.
    PictureWeight = 0;
}

void TForm1::ComboBox1Change(QObject *)
{
    image1->setListIndex(ComboBox1->ItemIndex());
    const code::PictureLookupResult picture = code::PictureLookup(ComboBox1->ItemIndex());
    PictureWeight = picture.Weight;
    Label3->setText(FromAscii(picture.Code));
    ComposeCode();
}

void TForm1::ComboBox2Change(QObject *)
{
    if (ComboBox2->ItemIndex() <= 0) {
        Button1->setEnabled(false);
    } else {
        wvl->Item(ComboBox2->ItemIndex() - 1)->Stop();
        Button1->setEnabled(true);
    }
    Label4->setText(FromAscii(code::SoundLookup(ComboBox2->ItemIndex())));
    ComposeCode();
}

void TForm1::Button1Click(QObject *)
{
    if (ComboBox2->ItemIndex() > 0)
        wvl->Item(ComboBox2->ItemIndex() - 1)->Play();
}

void TForm1::BitBtn1Click(QObject *)
{
    edit1->SelectWord();
    edit1->CopyToClipboard();
}

void TForm1::FormClick(QObject *)
{
    if (ComboBox2->ItemIndex() > 0)
        wvl->Item(ComboBox2->ItemIndex() - 1)->Stop();
}

void TForm1::ComposeCode()
{
    const std::string text =
        code::ComposeCodeText(Label3->text().toStdString(), Label4->text().toStdString(),
                              ComboBox2->ItemIndex(), PictureWeight);
    edit1->SetText(FromAscii(text));
}
