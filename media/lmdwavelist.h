#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace media {

// One clip of the list: a complete WAVE image, held in memory for the life of the window.
class TLMDWaveItem {
public:
    explicit TLMDWaveItem(QByteArray wave);
    // A built-in clip, looked up when it is first needed: most clips are never played.
    static TLMDWaveItem BuiltIn(QString name);

    // The WAVE image; empty for a clip that cannot be read.
    const QByteArray &Data() const;

    // Starts playing the clip and returns at once, cutting off whatever plays. A clip without
    // data, or a system without a sound device, gives silence.
    void Play() const;
    // Ends whatever clip plays, this one or another.
    void Stop() const;

private:
    TLMDWaveItem() = default;

    QString name;                           // of the built-in clip
    mutable std::optional<QByteArray> wave; // once looked up
};

// The window's list of sound clips. Part of the layout, never shown.
class TLMDWaveList : public QWidget {
    Q_OBJECT
    // The resource name of each clip's WAVE image.
    Q_PROPERTY(QStringList Clips READ Clips WRITE setClips)

public:
    explicit TLMDWaveList(QWidget *parent = nullptr);

    QStringList Clips() const { return names; }
    void setClips(const QStringList &clips);

    int Count() const { return static_cast<int>(items.size()); }
    // Clip k, or nullptr outside the list.
    const TLMDWaveItem *Item(int k) const;

private:
    QStringList names;
    std::vector<TLMDWaveItem> items;
};

} // namespace media
