#pragma once
// What a sound device tells of each sound it plays: inizio before, durante
// over and over while it plays, fine once it has ended. A sound requested
// while another plays nests inside it.

class TempoDelSuono {
public:
    virtual ~TempoDelSuono() = default;
    virtual void inizio() = 0;
    virtual void durante() = 0;
    virtual void fine() = 0;

    // One sound, from inizio to fine: fine comes however the play is left.
    class Suono {
    public:
        explicit Suono(TempoDelSuono *tempo) : m_tempo(tempo)
        {
            if (m_tempo != nullptr)
                m_tempo->inizio();
        }
        ~Suono()
        {
            if (m_tempo != nullptr)
                m_tempo->fine();
        }
        Suono(const Suono &) = delete;
        Suono &operator=(const Suono &) = delete;

    private:
        TempoDelSuono *m_tempo;
    };
};
